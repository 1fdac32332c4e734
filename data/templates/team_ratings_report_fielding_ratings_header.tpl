<table class="data">
<tr><td class="line0_l" colspan="11">Fielding ratings</td></tr>
<tr><td class="line0_l">Name</td><td class="line0">Pos</td><td class="line0">C Ability</td><td class="line0">C Arm</td><td class="line0">INF Range</td><td class="line0">INF Arm</td><td class="line0">INF Error</td><td class="line0">Turn DP</td><td class="line0">OF Range</td><td class="line0">OF Arm</td><td class="line0">OF Error</td></tr>
