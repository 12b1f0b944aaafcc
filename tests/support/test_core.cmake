# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Without widgets: the keys a learner types (keysFor) and the fake random source (FixedDraws).
# The tests and the benchmarks both use it; either may be built without the other.
if(NOT TARGET zelmo_test_core)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_library(zelmo_test_core INTERFACE)
    target_include_directories(zelmo_test_core INTERFACE ${CMAKE_CURRENT_LIST_DIR})
    target_link_libraries(zelmo_test_core INTERFACE zelmo_answers Qt6::Test)
endif()
