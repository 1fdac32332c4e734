#!/usr/bin/env bash
# End-to-end test of the baseball cards in a browser: a saved world played for a few days, opened through
# "Continue" on the manager home page; the "Manager Options" tab's "Picture" menu opens "Baseball Cards" for
# the manager, who has none yet: the dialog shows the picture of a person without cards. "New" and the
# "Create a new card" dialog's "OK" draw his card from the default template in his team's colours, which the
# dialog then shows; "Close" ends it.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screen, and the colours the pages show there.
OPTIONS_TAB=178,129
PICTURE_MENU=955,716          # the options tab's "Picture" menu in the bottom bar
CARDS_ITEM=955,690            # its last item, "Baseball Cards"
FIGURE=510,400                # the picture of a person without cards: the grey figure
CARD_EDGE=395,400             # and its dark frame; on a drawn card its frame in the team's text colour
CARD_BAND=500,560             # the drawn card's name band in the team's colour
NEW_BUTTON=460,647
CREATE_OK=684,509
CLOSE_BUTTON=862,674
FIGURE_GREY=138,143,153
EDGE_NAVY=21,32,62
BUTTON_GREY=196,193,186

make_saved_world 3
open_saved_world
click_points "$OPTIONS_TAB" "$PICTURE_MENU" "$CARDS_ITEM"
probe_points "the empty Baseball Cards dialog" "$FIGURE=$FIGURE_GREY" "$CARD_EDGE=$EDGE_NAVY"
click_points "$NEW_BUTTON" "$CREATE_OK"
# The drawn card: its frame no longer the empty picture's navy, its name band a colour (the team's, whichever
# the world gave it) where the grey figure stood.
card_drawn() {
  read_pixels card.log "$CARD_EDGE" "$CARD_BAND" && ! near "${PIXELS[0]}" "$EDGE_NAVY" && is_colour "${PIXELS[1]}" 40
}
wait_until 600 card_drawn || fail "the manager's new card did not show: $(cat "$SCRATCH/card.log")"
click_points "$CLOSE_BUTTON"
probe_points "the options tab again" "$PICTURE_MENU=$BUTTON_GREY" "$FIGURE=255,255,255"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: the manager's Picture menu opened Baseball Cards, \"New\" drew his card in his team's colours, \"Close\" ended the dialog"
