find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET cairo pangocairo pangoft2 librsvg-2.0 pugixml)
pkg_check_modules(Synthesiser REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(Devices REQUIRED IMPORTED_TARGET sdl2>=2.26 SDL2_mixer>=2.6)
