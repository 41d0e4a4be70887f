# The game's settings. Each is a cache value, LATCHKEY_<NAME>, that the environment variable of the
# same name overrides when the game starts. A list is written with spaces between its entries.

function(latchkey_setting name default description)
  set(LATCHKEY_${name} "${default}" CACHE STRING "${description}")
  set(built_in_settings
    "${built_in_settings}    {\"LATCHKEY_${name}\", R\"-(${LATCHKEY_${name}})-\"},\n" PARENT_SCOPE)
endfunction()

# Sets `out` to "<prefix><first> ... <prefix><last>".
function(latchkey_numbered out prefix first last)
  foreach(n RANGE ${first} ${last})
    list(APPEND entries ${prefix}${n})
  endforeach()
  list(JOIN entries " " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

latchkey_setting(LEVEL_SERVER "" "The https address under which level11.pack to level70.pack lie")
latchkey_setting(LEVEL_DIGESTS "" "A file of those packages' digests, as sha256sum writes it")
latchkey_setting(CA_FILE "" "Certificates to trust in place of the system's")
latchkey_setting(PROBE_URL "" "An https page that always answers, for the no-network notice")
latchkey_setting(DEBUG_LINES 0 "1 writes the game's debug lines to standard error")

latchkey_setting(ADVERT_APP_ID "" "This game's identifier at the advertising service")
latchkey_setting(ADVERT_UNIT_ID "" "The identifier of the rewarded video there")

set(site https://example.org)
latchkey_setting(LINK_RATE ${site}/store/latchkey "This game's page in the app store")
latchkey_setting(LINK_DEVELOPER ${site}/store/developer "The maker's page in the app store")
foreach(n RANGE 1 4)
  latchkey_setting(LINK_GAME${n} ${site}/store/game${n} "The store page of another game")
endforeach()
latchkey_setting(LINK_HOME ${site}/ "The maker's home page")
latchkey_setting(LINK_OTHER_SITE ${site}/more "The maker's other site")
latchkey_setting(LINK_TWITTER ${site}/social/twitter "One of the maker's social pages")
latchkey_setting(LINK_GOOGLE ${site}/social/google "One of the maker's social pages")
latchkey_setting(LINK_FACEBOOK ${site}/social/facebook "One of the maker's social pages")

latchkey_numbered(titles latchkey- 1 20)
latchkey_numbered(videos ${site}/videos/level- 45 70)
# Each level's own walkthrough is a page, but level 5's, which is a video.
latchkey_numbered(pages_before ${site}/walkthroughs/level- 1 4)
latchkey_numbered(pages_after ${site}/walkthroughs/level- 6 10)
set(pages "${pages_before} ${site}/videos/level-5 ${pages_after}")
latchkey_setting(WALKTHROUGH_SITE ${site} "The site of the walkthroughs of levels 1 to 44")
latchkey_setting(WALKTHROUGH_TITLES "${titles}" "The page names there of levels 1 to 20")
latchkey_setting(WALKTHROUGH_VIDEOS "${videos}" "The walkthrough videos of levels 45 to 70")
latchkey_setting(LEVEL_WALKTHROUGHS "${pages}" "What each level's own walkthrough button opens")

file(CONFIGURE OUTPUT built_in_settings.inc CONTENT "@built_in_settings@" @ONLY)
