# The compile and link flags the options at the top ask for: the unity build, the debug info kept
# out of the programs, the linker, the sanitizers. Which compile database the build writes
# itself follows from the unity build (editorsdatabase.cmake writes the other).

# Most of a compile is the headers every file of a target reads and the inline code of Qt's
# templates each object emits again: a unity build compiles a target's files a few to one object,
# which reads and emits them once for the group. So the names a file keeps to itself (its unnamed
# namespace, its statics) are not used twice in one target, whatever the grouping: one file added
# to a target moves every later batch boundary.
set(CMAKE_UNITY_BUILD ${VPX_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${VPX_UNITY_BATCH})

# A unity build's own compile database names only its batches; an editor needs every file's.
if(VPX_UNITY AND VPX_IDE_DB)
  set(CMAKE_EXPORT_COMPILE_COMMANDS OFF)
else()
  set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
endif()

# Debug info is kept once, out of the programs: each object's goes into a .dwo file beside it
# (split DWARF), compressed; the programs keep only the line tables and an index for the
# debugger. gold writes the index; it reads the split units of DWARF 4 (for version 5 it writes an
# empty one). Every test program links the same objects: debug info copied into each came to
# over 4 GB for a build. -g0 comes after the build type's -g and cancels it; the code is the same.
add_link_options(-fuse-ld=gold)
if(VPX_DEBUG_INFO)
  add_compile_options(-gdwarf-4 -gsplit-dwarf -gz)
  add_link_options(-Wl,--gdb-index -Wl,--compress-debug-sections=zlib)
else()
  add_compile_options(-g0)
endif()

# The readers' tests under the address and undefined-behaviour sanitizers
# (scripts/sanitize-readers builds them apart, in build-asan/); never the normal build.
if(VPX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The warnings every target of the program's own code is compiled with.
set(VPX_WARNINGS -Wall -Wextra -Wno-unused-parameter)
