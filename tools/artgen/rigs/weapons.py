"""weapons"""


def build():
    return []
