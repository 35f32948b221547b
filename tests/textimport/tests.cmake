# Text import tests.
