"""hero"""


def build():
    return []
