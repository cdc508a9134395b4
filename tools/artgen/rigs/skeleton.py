"""skeleton"""


def build():
    return []
