<h3 class="history_caption">Batters</h3>
<table class="history_table">
<tr class="history_head"><th class="history_l">Player</th><th>Seasons</th><th>G</th><th>AB</th><th>R</th><th>H</th><th>2B</th><th>3B</th><th>HR</th><th>RBI</th><th>SB</th><th>CS</th><th>BB</th><th>SO</th><th>AVG</th><th>OBP</th><th>SLG</th><th>OPS</th><th>VORP</th></tr>
