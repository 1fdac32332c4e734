<table class="data career_table">
<tr class="head"><td colspan="25">[%Title]</td></tr>
<tr class="head"><td>Year</td><td>Team</td><td>Lg</td><td>Age</td><td>AB</td><td>G</td><td>H</td><td>2B</td><td>3B</td><td>HR</td><td>RBI</td><td>R</td><td>BB</td><td>K</td><td>SH</td><td>SF</td><td>SB</td><td>CS</td><td>HP</td><td>AVG</td><td>OBP</td><td>SLG</td><td>OPS</td><td>OPS+</td><td>VORP</td></tr>
