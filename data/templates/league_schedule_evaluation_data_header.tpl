<table class="data schedule_team_games">
<tr class="head"><td colspan="27">[%TITLE]</td></tr>
<tr class="head"><td rowspan="2">Sub-League</td><td rowspan="2">Division</td><td rowspan="2" class="name">Opponent</td><td colspan="3">Sun</td><td colspan="3">Mon</td><td colspan="3">Tue</td><td colspan="3">Wed</td><td colspan="3">Thu</td><td colspan="3">Fri</td><td colspan="3">Sat</td><td colspan="3">Total</td></tr>
<tr class="head"><td>A</td><td>H</td><td>T</td><td>A</td><td>H</td><td>T</td><td>A</td><td>H</td><td>T</td><td>A</td><td>H</td><td>T</td><td>A</td><td>H</td><td>T</td><td>A</td><td>H</td><td>T</td><td>A</td><td>H</td><td>T</td><td>A</td><td>H</td><td>T</td></tr>
