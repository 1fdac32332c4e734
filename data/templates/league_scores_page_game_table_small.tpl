<table class="scoreboard linescore">
<tr class="head"><td class="team_title"></td><td></td><td class="ic">[%INNING_T_1]</td><td class="ic">[%INNING_T_2]</td><td class="ic">[%INNING_T_3]</td><td class="ic">[%INNING_T_4]</td><td class="ic">[%INNING_T_5]</td><td class="ic">[%INNING_T_6]</td><td class="ic">[%INNING_T_7]</td><td class="ic">[%INNING_T_8]</td><td class="ic">[%INNING_T_9]</td><td class="ic">[%INNING_T_10]</td><td class="ic">[%INNING_T_11]</td><td class="ic">[%INNING_T_12]</td><td class="ic">[%INNING_T_13]</td><td class="icgb">[%INNING_T_R]</td><td class="ic">[%INNING_T_H]</td><td class="ic">[%INNING_T_E]</td></tr>
<tr><td class="logo_small"><img src="[%TEAM_LOGO_AWAY_25]" width="25" height="25" alt=""></td>[%INNING_LINE1_AWAY_TEAM]</tr>
<tr><td class="logo_small"><img src="[%TEAM_LOGO_HOME_25]" width="25" height="25" alt=""></td>[%INNING_LINE1_HOME_TEAM]</tr>
<tr><td colspan="18" class="game_notes">[%GAME_NOTES]</td></tr>
</table>
