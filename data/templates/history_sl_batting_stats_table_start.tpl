<h3 class="history_caption">Team Batting</h3>
<table class="history_table">
<tr class="history_head"><th class="history_l">Team</th><th>R/G</th><th>R</th><th>G</th><th>AB</th><th>H</th><th>2B</th><th>3B</th><th>HR</th><th>BB</th><th>SO</th><th>SB</th><th>AVG</th><th>OBP</th><th>SLG</th><th>OPS</th></tr>
