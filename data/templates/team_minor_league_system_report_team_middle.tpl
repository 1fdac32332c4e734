<table class="data">
<tr><td class="line0_l" colspan="14">Pitchers</td></tr>
<tr><td class="line0_l">Player</td><td class="line0_l">Team</td><td class="line0">Age</td><td class="line0_l">Role</td><td class="line0">Stuff</td><td class="line0">Control</td><td class="line0">Movement</td><td class="line0">W-L</td><td class="line0">ERA</td><td class="line0">IP</td><td class="line0">HA</td><td class="line0">BB</td><td class="line0">K</td><td class="line0_l">Suggestion</td></tr>
[%LINES_PITCHERS]
</table>
