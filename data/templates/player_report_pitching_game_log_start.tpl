<table class="data game_log_table">
<tr class="head"><td colspan="11">Last 10 Games</td></tr>
<tr class="head"><td>Date</td><td>Opponent</td><td>Result</td><td>GS</td><td>IP</td><td>H</td><td>R</td><td>ER</td><td>BB</td><td>K</td><td>Dec</td></tr>
