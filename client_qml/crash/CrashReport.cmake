# The crash-report destination and the support address are settings of the build, never sources.
set(VEX_CRASH_REPORT_HOST "" CACHE STRING "Host of the crash-report service (empty: reports stay on disk)")
set(VEX_CRASH_REPORT_KEY "" CACHE STRING "Public key of the crash-report service's DSN")
set(VEX_SUPPORT_ADDRESS "" CACHE STRING "Support address shown when a crash dump cannot be sent")
target_compile_definitions(clientqml PRIVATE VEX_CRASH_REPORT_HOST="${VEX_CRASH_REPORT_HOST}"
                                             VEX_CRASH_REPORT_KEY="${VEX_CRASH_REPORT_KEY}"
                                             VEX_SUPPORT_ADDRESS="${VEX_SUPPORT_ADDRESS}")
