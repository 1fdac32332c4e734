<table class="data schedule_games">
<tr class="head"><td rowspan="2" class="name">Team</td><td rowspan="2">SL</td><td colspan="3">Spring</td><td colspan="3">Exhibition</td><td colspan="3">Regular</td><td colspan="3">All-Star</td><td colspan="3">Playoffs</td><td colspan="3">Total</td></tr>
<tr class="head"><td>H</td><td>A</td><td>T</td><td>H</td><td>A</td><td>T</td><td>H</td><td>A</td><td>T</td><td>H</td><td>A</td><td>T</td><td>H</td><td>A</td><td>T</td><td>H</td><td>A</td><td>T</td></tr>
