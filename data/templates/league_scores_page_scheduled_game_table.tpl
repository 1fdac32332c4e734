<table class="scoreboard scheduled">
<tr class="head"><td colspan="2">[%GAME_TIME]</td></tr>
<tr><td class="logo_small"><img src="[%TEAM_LOGO_AWAY_25]" width="25" height="25" alt=""></td><td>[%TEAM_NAME_AWAY] ([%TEAM_STATS_AWAY])</td></tr>
<tr><td class="logo_small"><img src="[%TEAM_LOGO_HOME_25]" width="25" height="25" alt=""></td><td>[%TEAM_NAME_HOME] ([%TEAM_STATS_HOME])</td></tr>
<tr><td colspan="2" class="game_notes">[%GAME_NOTES]</td></tr>
</table>
