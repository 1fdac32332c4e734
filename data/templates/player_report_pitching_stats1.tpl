<table class="data season_stats">
<tr class="head"><td colspan="18">[%Title]</td></tr>
<tr class="head"><td>G</td><td>GS</td><td>W</td><td>L</td><td>SV</td><td>ERA</td><td>IP</td><td>HA</td><td>R</td><td>ER</td><td>HR</td><td>BB</td><td>K</td><td>CG</td><td>CG%</td><td>SHO</td><td>QS</td><td>QS%</td></tr>
<tr><td>[%Ov1G]</td><td>[%Ov1GS]</td><td>[%Ov1W]</td><td>[%Ov1L]</td><td>[%Ov1SV]</td><td>[%Ov1ERA]</td><td>[%Ov1IP]</td><td>[%Ov1HA]</td><td>[%Ov1R]</td><td>[%Ov1ER]</td><td>[%Ov1HR]</td><td>[%Ov1BB]</td><td>[%Ov1K]</td><td>[%Ov1CG]</td><td>[%Ov1CGPct]</td><td>[%Ov1SHO]</td><td>[%Ov1QS]</td><td>[%Ov1QSPct]</td></tr>
<tr class="head"><td>SVO</td><td>BS</td><td>SV%</td><td>RA</td><td>GF</td><td>R/9</td><td>H/9</td><td>K/9</td><td>BB/9</td><td>FIP</td><td>WHIP</td><td>VORP</td><td>BABIP</td></tr>
<tr><td>[%Ov2SVO]</td><td>[%Ov2BS]</td><td>[%Ov2SV%]</td><td>[%Ov2RA]</td><td>[%Ov2GF]</td><td>[%Ov2R/9]</td><td>[%Ov2H/9]</td><td>[%Ov2K/9]</td><td>[%Ov2BB/9]</td><td>[%Ov2FIP]</td><td>[%Ov2WHIP]</td><td>[%Ov2VORP]</td><td>[%Ov2BABIP]</td></tr>
</table>
