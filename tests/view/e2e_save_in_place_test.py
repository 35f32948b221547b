"""Saving files that a rename would change end to end: a file with a
second hard link, a file of another owner, a file in a folder that takes
no new file. They are written in place; a write that fails there shows
the alert and leaves the old bytes."""
import os
import resource
import shutil
import signal
import tempfile

import driver

USER = 65534  # uid and gid of the user the program runs as, under root
LIMIT = 100   # bytes: below every pedigree written here


def program_setup(limit=None, drop=False):
    """A preexec_fn: writes past limit bytes fail instead of killing the
    program; with drop, under root, it runs as USER."""
    def setup():
        if limit is not None:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        if drop and os.geteuid() == 0:
            os.setgroups([])
            os.setgid(USER)
            os.setuid(USER)
    return setup


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def fixture_bytes(name):
    return read(driver.fixture(name))


def family_as(name, notes=b""):
    """The family pedigree as Save writes it under name; with notes, comment
    lines after its first line make a longer file that loads the same."""
    body = fixture_bytes("family.qlmc").split(b"\n", 1)[1]
    return b"]qlmc[ " + name.encode() + b"\n" + notes + body


NOTES = b"".join(b". note %d about the family\n" % i for i in range(80))


def pedigree_files(cwd):
    """The names in cwd besides the driver's logs and screenshots."""
    return sorted(f for f in os.listdir(cwd)
                  if not f.endswith((".log", ".png")))


def test_failed_saves_in_place_keep_the_old_bytes():
    cwd = tempfile.mkdtemp(prefix="quilmark-e2e-")
    family = os.path.join(cwd, "family.qlmc")
    small = os.path.join(cwd, "small.qlmc")
    old_family, old_small = family_as("family.qlmc", NOTES), b"old small\n"
    write(family, old_family)
    write(small, old_small)
    # Second names make both be written in place.
    os.link(family, os.path.join(cwd, "family-link.qlmc"))
    os.link(small, os.path.join(cwd, "small-link.qlmc"))
    inodes = os.stat(family).st_ino, os.stat(small).st_ino
    p = driver.Program("family.qlmc", cwd=cwd,
                       preexec_fn=program_setup(LIMIT))
    try:
        # Overwriting the longer file fails part way and is undone.
        p.key("alt+s")
        p.expect_alert(" Unable to write family.qlmc ")
        # Growing the short one is refused before a byte changes.
        p.key("alt+shift+a")
        p.choose_file("small.qlmc")
        p.expect_alert(" Unable to write %s " % small)
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()
    assert read(family) == old_family
    assert read(p.path("family-link.qlmc")) == old_family
    assert read(small) == old_small
    assert read(p.path("small-link.qlmc")) == old_small
    assert (os.stat(family).st_ino, os.stat(small).st_ino) == inodes
    names = pedigree_files(cwd)
    assert names == ["family-link.qlmc", "family.qlmc", "small-link.qlmc",
                     "small.qlmc"], names


def test_read_only_folder_as_another_user():
    # Under /tmp, which the other user can reach; the program's logs and
    # the screenshots go to cwd, the pedigree to a folder in it that takes
    # no new file.
    cwd = tempfile.mkdtemp(prefix="quilmark-e2e-", dir="/tmp")
    folder = os.path.join(cwd, "ro")
    path = os.path.join(folder, "family.qlmc")
    os.mkdir(folder)
    old = family_as("ro/family.qlmc", NOTES)
    write(path, old)
    if os.geteuid() == 0:
        for name in (cwd, folder, path):
            os.chown(name, USER, USER)
    os.chmod(folder, 0o555)
    try:
        p = driver.Program("ro/family.qlmc", cwd=cwd,
                           preexec_fn=program_setup(LIMIT, drop=True))
        try:
            p.key("alt+s")
            p.expect_alert(" Unable to write ro/family.qlmc ")
            assert read(path) == old
            p.key("alt+q")
            assert p.wait_exit() == 0
        finally:
            p.kill()
        inode = os.stat(path).st_ino
        p = driver.Program("ro/family.qlmc", cwd=cwd,
                           preexec_fn=program_setup(drop=True))
        try:
            before = driver.file_state(path)
            p.key("alt+s")
            data = driver.wait_file(path, before)
            assert data == family_as("ro/family.qlmc"), data
            assert os.stat(path).st_ino == inode
            p.key("alt+q")
            assert p.wait_exit() == 0
        finally:
            p.kill()
        assert os.listdir(folder) == ["family.qlmc"], os.listdir(folder)
    finally:
        os.chmod(folder, 0o755)
        shutil.rmtree(cwd)


def test_linked_and_shared_files_keep_what_they_are():
    cwd = tempfile.mkdtemp(prefix="quilmark-e2e-")
    path = os.path.join(cwd, "family.qlmc")
    link = os.path.join(cwd, "family-link.qlmc")
    write(path, family_as("family.qlmc", NOTES))
    os.link(path, link)
    inode = os.stat(path).st_ino
    # Under root, a file of another user, which a save must leave theirs.
    theirs = os.path.join(cwd, "theirs.qlmc")
    write(theirs, b"old\n")
    os.chmod(theirs, 0o640)
    if os.geteuid() == 0:
        owner = USER, USER
    else:
        owner = os.getuid(), os.getgid()
    os.chown(theirs, *owner)
    p = driver.Program("family.qlmc", cwd=cwd)
    try:
        before = driver.file_state(path)
        p.key("alt+s")
        data = driver.wait_file(path, before)
        assert data == family_as("family.qlmc"), data
        assert read(link) == data
        assert os.stat(path).st_ino == inode
        before = driver.file_state(theirs)
        p.key("alt+shift+a")
        p.choose_file("theirs.qlmc")
        data = driver.wait_file(theirs, before)
        assert data == family_as(theirs), data
        st = os.stat(theirs)
        assert (st.st_uid, st.st_gid) == owner, (st.st_uid, st.st_gid)
        assert st.st_mode & 0o7777 == 0o640, oct(st.st_mode)
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()
    names = pedigree_files(cwd)
    assert names == ["family-link.qlmc", "family.qlmc", "theirs.qlmc"], names


if __name__ == "__main__":
    driver.run_tests(globals())
