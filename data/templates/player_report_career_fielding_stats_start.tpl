<table class="data career_table">
<tr class="head"><td colspan="20">Career Fielding Stats</td></tr>
<tr class="head"><td>Year</td><td>Team</td><td>Lg</td><td>Pos</td><td>G</td><td>GS</td><td>PO</td><td>A</td><td>DP</td><td>TC</td><td>E</td><td>PCT</td><td>INN</td><td>RF</td><td>ZR</td><td>EFF</td><td>PB</td><td>SBA</td><td>RTO</td><td>RTO%</td></tr>
