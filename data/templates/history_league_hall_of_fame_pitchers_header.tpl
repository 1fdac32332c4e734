<h3 class="history_caption">Pitchers</h3>
<table class="history_table">
<tr class="history_head"><th class="history_l">Player</th><th>Seasons</th><th>W</th><th>L</th><th>PCT</th><th>ERA</th><th>G</th><th>CG</th><th>SHO</th><th>SV</th><th>IP</th><th>H</th><th>ER</th><th>BB</th><th>SO</th><th>VORP</th></tr>
