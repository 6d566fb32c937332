# A toolchain file of a user's own, as an IDE or a cross build hands one to the first configure:
# it adds a definition to the flags of the build type every entry of the database is compiled with.
string(APPEND CMAKE_CXX_FLAGS_RELWITHDEBINFO_INIT " -DVPX_FROM_THE_USERS_TOOLCHAIN")
