"""effects"""


def build():
    return []
