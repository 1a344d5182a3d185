// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

// A second user for tests of what another user can do: "nobody". Only root
// can act as another user; tests skip where the process is not root.
constexpr uid_t OtherUid = 65534;
constexpr gid_t OtherGid = 65534;

inline bool canActAsOtherUser() { return ::geteuid() == 0; }

// While it lives, the process acts as the other user: its effective user
// and group, and no supplementary groups (root's would let it keep root's
// group on the files it makes). The real ids stay root's, so everything
// comes back afterwards.
class AsOtherUser {
public:
    AsOtherUser()
    {
        m_groups.resize(size_t(std::max(0, ::getgroups(0, nullptr))));
        m_groups.resize(size_t(std::max(0, ::getgroups(int(m_groups.size()), m_groups.data()))));
        m_ok = ::setgroups(0, nullptr) == 0 && ::setegid(OtherGid) == 0 && ::seteuid(OtherUid) == 0;
    }
    ~AsOtherUser()
    {
        if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(m_groups.size(), m_groups.data()) != 0)
            std::abort(); // a test process that stays another user would ruin every test after it
    }
    AsOtherUser(const AsOtherUser&) = delete;
    AsOtherUser& operator=(const AsOtherUser&) = delete;
    bool ok() const { return m_ok; }

private:
    std::vector<gid_t> m_groups;
    bool m_ok = false;
};

// A symbolic link made by the other user, as it would plant one.
inline bool linkAsOtherUser(const QString& target, const QString& name)
{
    const AsOtherUser other;
    return other.ok()
        && ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) == 0;
}

// A folder that every user may write, sticky as /tmp is: the other user
// can plant names in it but not remove the user's own.
inline bool makeSharedFolder(const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    return (::mkdir(p.constData(), 0777) == 0 || errno == EEXIST) && ::chmod(p.constData(), 01777) == 0;
}

// Lets every user pass through a folder (a test's temporary folder is the
// user's own, 0700), without letting them write there.
inline bool openToOthers(const QString& path)
{
    return ::chmod(QFile::encodeName(path).constData(), 0755) == 0;
}

inline uid_t ownerOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}
