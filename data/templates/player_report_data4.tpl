<table class="data personal_data">
<tr class="head"><td colspan="2">[%FULL_NAME] [%NICKNAME]</td></tr>
<tr><td class="name">Born</td><td>[%DOB] in [%BORN_IN]</td></tr>
<tr><td class="name">Nationality</td><td>[%NATIONALITY]</td></tr>
<tr><td class="name">Height / Weight</td><td>[%HEIGHT] / [%WEIGHT]</td></tr>
<tr><td class="name">Popularity</td><td>[%LOCAL_POP] locally, [%NATION_POP] nationally</td></tr>
<tr><td class="name">Drafted</td><td>[%DRAFTED]</td></tr>
<tr><td class="name">Contract</td><td>[%CONTRACT]</td></tr>
<tr><td class="name">Salary</td><td>[%SALARY]</td></tr>
<tr><td class="name">Signed Through</td><td>[%SIGNEDTHROUGH]</td></tr>
<tr><td class="name">League Service</td><td>[%YEARSOFLEAGUESERVICE]</td></tr>
<tr><td class="name">Service This Year</td><td>[%LEAGUESERVICEDAYSTHISYEAR]</td></tr>
<tr><td class="name">40-Man Roster</td><td>[%YEARSON40MENROSTER]</td></tr>
<tr><td class="name">Pro Service</td><td>[%YEARSOFPROSERVICE]</td></tr>
<tr><td class="name">Arbitration</td><td>[%ARBITRATIONELIGIBILITY]</td></tr>
<tr><td class="name">Minor League Options</td><td>[%MINORLEAGUEOPTIONYEARS]</td></tr>
<tr><td class="name">Contract Extension</td><td>[%CONTRACT_EXT]</td></tr>
</table>
