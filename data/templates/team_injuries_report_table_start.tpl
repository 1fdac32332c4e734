<table class="data">
<tr><td class="line0_l" colspan="4">Injuries</td></tr>
<tr><td class="line0_l">Player</td><td class="line0_l">Injury</td><td class="line0_l">Out for</td><td class="line0_l">Disabled list</td></tr>
