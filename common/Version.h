// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The version shown in the window caption and the About box and written into
// the header of every SongInfo.dat.
inline constexpr char CorvaneVersion[] = "0.92";
