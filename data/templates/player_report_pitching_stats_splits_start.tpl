<table class="data season_splits">
<tr class="head"><td colspan="14">[%Title]</td></tr>
<tr class="head"><td>Split</td><td>G</td><td>GS</td><td>W</td><td>L</td><td>SV</td><td>ERA</td><td>IP</td><td>HA</td><td>R</td><td>ER</td><td>HR</td><td>BB</td><td>K</td></tr>
