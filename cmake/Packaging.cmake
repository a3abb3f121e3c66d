# The Debian package (scripts/package.sh): CPack's DEB generator over the
# install rules, everything under /usr, dependencies computed from the
# programs by dpkg-shlibdeps. The version is the project's VERSION.

set(VELKORA_HOMEPAGE "https://velkora.example.org/" CACHE STRING
    "The project's web home: the package's homepage, where a release publishes its screenshots")
set(VELKORA_PACKAGE_MAINTAINER "Velkora maintainers <maintainers@velkora.example.org>" CACHE STRING
    "Maintainer field of the package and its changelog")

# The AppStream id: the homepage's host reversed (velkora.example.org gives
# org.example.velkora) and the program's name, as software centres expect.
string(REGEX REPLACE "^[a-z]+://([^/:]+).*$" "\\1" homepage_host "${VELKORA_HOMEPAGE}")
string(REPLACE "." ";" host_parts "${homepage_host}")
list(REVERSE host_parts)
list(JOIN host_parts "." reversed_host)
set(VELKORA_APPSTREAM_ID "${reversed_host}.Velkora")

# The release time of the changelog and the AppStream release: the build's
# time, or SOURCE_DATE_EPOCH (scripts/package.sh sets the last commit's), so a
# release is built the same each time.
string(TIMESTAMP VELKORA_RELEASE_TIME "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP VELKORA_RELEASE_DATE "%Y-%m-%d" UTC)

find_program(VELKORA_GZIP gzip REQUIRED)
set(debian_docs ${PROJECT_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${debian_docs}/changelog @ONLY)
execute_process(COMMAND ${VELKORA_GZIP} -9nf ${debian_docs}/changelog)
install(FILES ${debian_docs}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION share/doc/velkora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velkora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELKORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELKORA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read by the programs by its family name; no library links to a font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_THREADS 0) # xz on every core: the map pictures are most of the package
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "satellite tracker for radio amateurs with Doppler tuning and rotor steering")
# CPack puts the summary in front and indents the lines as Debian wants them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Velkora propagates the orbits of up to twelve amateur-radio satellites
from two-line, AMSAT or OMM element files, shows them on a world map and in
numbers, tunes transceivers over their CAT ports with Doppler-corrected
frequencies, steers the antenna rotor and publishes its data to other
programs. The package holds the tracker, its editions VelkoraISS and
Morvane, the rotor servers Trovask, Pelmira, Zorbalt and Quindar, and the
command-line tools velkora-dde and velkora-keps.

Serial radios and rotor controllers need the user in the dialout group. The
LabJack U3 device rule gives the plugdev group access to the U3. Quindar's
I/O-port access needs a capability the package does not grant (man quindar).")
include(CPack)
