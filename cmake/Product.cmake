# What the program is and where it lives, said once. The build writes these into the core's
# generated Product.h, the AppStream metainfo, the desktop entry, the manual page and the
# package; the changelog and web/package.json repeat the version by their own formats' rules,
# and a test holds them to it.
set(LADOVIR_VERSION 1.0.0)
set(LADOVIR_RELEASE_DATE 2026-12-22)
string(SUBSTRING ${LADOVIR_RELEASE_DATE} 0 4 LADOVIR_RELEASE_YEAR)
set(LADOVIR_APP_ID example.zvezdoslov.Ladovir)
set(LADOVIR_SITE_URL https://zvezdoslov.example/)
set(LADOVIR_MAIL author@zvezdoslov.example)
