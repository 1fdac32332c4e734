<table class="data career_table">
<tr class="head"><td colspan="23">[%Title]</td></tr>
<tr class="head"><td>Year</td><td>Team</td><td>Lg</td><td>Age</td><td>G</td><td>GS</td><td>W</td><td>L</td><td>SV</td><td>ERA</td><td>IP</td><td>HA</td><td>R</td><td>ER</td><td>HR</td><td>BB</td><td>K</td><td>CG</td><td>SHO</td><td>WHIP</td><td>BABIP</td><td>VORP</td><td>ERA+</td></tr>
