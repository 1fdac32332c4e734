<table class="data personality">
<tr class="head"><td colspan="2">Personality</td></tr>
<tr><td class="name">Leadership</td><td class="grade[%LEADERABILITYC]">[%LEADERABILITY]</td></tr>
<tr><td class="name">Loyalty</td><td class="grade[%LOYALTYC]">[%LOYALTY]</td></tr>
<tr><td class="name">Desire for Winning</td><td class="grade[%DESIREFWINNINGC]">[%DESIREFWINNING]</td></tr>
<tr><td class="name">Greed</td><td class="grade[%GREEDC]">[%GREED]</td></tr>
<tr><td class="name">Intelligence</td><td class="grade[%INTELLIGENCEC]">[%INTELLIGENCE]</td></tr>
<tr><td class="name">Work Ethic</td><td class="grade[%WORKETHICC]">[%WORKETHIC]</td></tr>
</table>
