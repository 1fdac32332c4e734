#!/usr/bin/env bash
# End-to-end road of the player actions in a browser (left clicks only): a saved world opened through
# "Continue"; the manager home's club button, the team page's "Roster" and a player's name open his page;
# its "Action" button opens the player action menu, whose "Offer Extension" opens the player contract page;
# "Go to Player Profile" goes back to the player, whose menu's "Transaction" and "Release Player" ask the
# release question with the money owed, and "OK" lets him go: his page then shows him without a team. As a free
# agent his menu offers a contract; "Meet Demand" and "Submit Offer" leave the offer waiting for his answer.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's screens (1024 x 768).
HOME_CLUB_BUTTON=160,640
TEAM_ROSTER_TAB=89,129
LAST_ROSTER_NAME=140,649
# What each of those clicks opens, told apart from the screen before it: the club's home page (the "Links"
# box's dark header, the title panel in the club's green), its roster (the list's header, the white beside the tabs), the
# player's page (the "Personal Details" bar, the ratings' header).
CLUB_HOME_PAGE=(200,270=21,32,62 540,165=48,126,51)
CLUB_ROSTER=(280,190=78,85,95 540,165=255,255,255)
PLAYER_PAGE=(300,163=43,76,130 700,164=79,84,103)
PLAYER_ACTION_BUTTON=396,717
MENU_OFFER_EXTENSION=440,644
MENU_TRANSACTION=440,754
SUBMENU_RELEASE_PLAYER=614,754
CONTRACT_GO_TO_PLAYER=944,718
CONTRACT_MEET_DEMAND=812,718
CONTRACT_SUBMIT_OFFER=690,718
QUESTION_OK=652,479
FREE_AGENT_ACTION_BUTTON=740,717
FREE_AGENT_MENU_OFFER_CONTRACT=790,735
# Probes: the menu's title bar; the contract page's "Define your Contract Offer" bar, the blank strip above its
# summary and the summary's text box below its lines; the question box's title bar; the released player's status panel, whose
# "Rest Status" bar gives way to his contract demand.
MENU_TITLE=480,528=62,90,130
CONTRACT_OFFER_BAR=680,163=63,83,110
CONTRACT_SUMMARY_STRIP=380,497=255,255,255
CONTRACT_SUMMARY_TEXT=600,690=255,255,255
QUESTION_TITLE=512,283=101,120,153
RELEASED_STATUS_ROW=260,549=234,234,234
# After "Submit Offer" the offer tab's first row reads "You have recently submitted an offer. Please wait for
# the response before you make a new offer." (a point of its letters, and the blank row below it where the form
# had its length list).
SUBMITTED_SENTENCE=846,184=59,59,59
SUBMITTED_ROW_BELOW=846,199=255,255,255

make_saved_world 3
open_saved_world
click_points "$HOME_CLUB_BUTTON"
probe_points "the club's home page" "${CLUB_HOME_PAGE[@]}"
click_points "$TEAM_ROSTER_TAB"
probe_points "the club's roster" "${CLUB_ROSTER[@]}"
click_points "$LAST_ROSTER_NAME"
probe_points "the player's page" "${PLAYER_PAGE[@]}"
click_points "$PLAYER_ACTION_BUTTON"
probe_points "the player action menu" "$MENU_TITLE"
click_points "$MENU_OFFER_EXTENSION"
probe_points "the player contract page" "$CONTRACT_OFFER_BAR" "$CONTRACT_SUMMARY_STRIP" "$CONTRACT_SUMMARY_TEXT"

click_points "$CONTRACT_GO_TO_PLAYER"
sleep 3
click_points "$PLAYER_ACTION_BUTTON"
probe_points "the player action menu on the player page again" "$MENU_TITLE"
click_points "$MENU_TRANSACTION"
sleep 1
click_points "$SUBMENU_RELEASE_PLAYER"
probe_points "the release question" "$QUESTION_TITLE"
click_points "$QUESTION_OK"
probe_points "the released player's page" "$RELEASED_STATUS_ROW"

# The free agent's menu offers a contract: "Meet Demand" and "Submit Offer" leave it waiting for his answer.
click_points "$FREE_AGENT_ACTION_BUTTON"
sleep 2
click_points "$FREE_AGENT_MENU_OFFER_CONTRACT"
probe_points "the contract page of the offer" "$CONTRACT_OFFER_BAR"
click_points "$CONTRACT_MEET_DEMAND"
sleep 2
click_points "$CONTRACT_SUBMIT_OFFER"
probe_points "the submitted offer's sentence" "$SUBMITTED_SENTENCE" "$SUBMITTED_ROW_BELOW"
echo "PASSED: the action menu, the contract page, a release through the menu's question and a submitted offer"
