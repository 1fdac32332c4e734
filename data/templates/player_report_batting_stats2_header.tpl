</table>
<table class="data season_splits">
<tr class="head"><td>Split</td><td>G</td><td>AB</td><td>H</td><td>2B</td><td>3B</td><td>HR</td><td>RBI</td><td>R</td><td>BB</td><td>K</td><td>SH</td><td>SF</td><td>HP</td><td>AVG</td><td>OBP</td><td>SLG</td><td>OPS</td></tr>
