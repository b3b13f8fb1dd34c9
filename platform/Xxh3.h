// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// XXH3, the checksum of every copied, checked and recorded file. On x86-64
// its calls go to the library's dispatching entry points, which use the
// widest vector instructions the processor has (AVX2, AVX-512): twice the
// speed of the baseline SSE2 code, the same checksums.
#include <xxhash.h>

#if defined(__x86_64__) && __has_include(<xxh_x86dispatch.h>)
#include <xxh_x86dispatch.h>
#endif
