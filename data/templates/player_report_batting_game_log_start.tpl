<table class="data game_log_table">
<tr class="head"><td colspan="11">Last 10 Games</td></tr>
<tr class="head"><td>Date</td><td>Opponent</td><td>Result</td><td>AB</td><td>R</td><td>H</td><td>RBI</td><td>HR</td><td>BB</td><td>K</td><td>SB</td></tr>
