<table class="history_table history_team_season" data-league="[%LeagueID]">
<tr><td class="history_l"><b>[%Year]</b> Record: [%Record] | Finish: [%Finish] | Runs scored: [%RunsScored] | Runs allowed: [%RunsAllowed] | <a href="../history/sl_stats_[%LeagueID]_[%SubleagueID]_[%Year].html">Season statistics</a></td></tr>
</table>
