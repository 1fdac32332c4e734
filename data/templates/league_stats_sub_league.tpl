<div class="sub_league_block">
<div class="subtitle"><b>[%SUBLEAGUE_TITLE]</b></div>
[%BATTING_LEADERS]
[%PITCHING_LEADERS]
<div class="subtitle"><b>Team Batting</b></div>
[%BATTING_STATS]
<div class="subtitle"><b>Team Pitching</b></div>
[%PITCHING_STATS]
</div>
