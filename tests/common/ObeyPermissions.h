// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, this thread obeys file permissions even as root, who
// otherwise writes into read-only folders and files: the capabilities that
// override them leave its effective set (they stay permitted, so they come
// back afterwards). Without them a read-only folder is read-only for all.
class ObeyPermissions {
public:
    ObeyPermissions()
    {
        m_changed = ::syscall(SYS_capget, &m_header, m_saved) == 0;
        if (!m_changed)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_changed = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~ObeyPermissions()
    {
        if (m_changed)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    ObeyPermissions(const ObeyPermissions&) = delete;
    ObeyPermissions& operator=(const ObeyPermissions&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_changed = false;
};
