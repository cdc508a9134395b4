"""zombie"""


def build():
    return []
