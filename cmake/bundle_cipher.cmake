# The key and vector of the encrypted bundles. Unless they are given, each build folder draws its own.
string(RANDOM LENGTH 32 drawn_key)
string(RANDOM LENGTH 16 drawn_iv)
set(TIDECAMP_BUNDLE_KEY ${drawn_key} CACHE STRING "The 32 characters of the bundle cipher's key")
set(TIDECAMP_BUNDLE_IV ${drawn_iv} CACHE STRING "The 16 characters of the bundle cipher's vector")

set_property(SOURCE src/game/data/bundles/byte_extensions.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  TIDECAMP_BUNDLE_KEY="${TIDECAMP_BUNDLE_KEY}" TIDECAMP_BUNDLE_IV="${TIDECAMP_BUNDLE_IV}")
