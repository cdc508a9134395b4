"""hulk"""


def build():
    return []
