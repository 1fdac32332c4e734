<table class="data">
<tr><td class="line0_l" colspan="16">Batters</td></tr>
<tr><td class="line0_l">Name</td><td class="line0">Age</td><td class="line0">Pos</td><td class="line0">Contact</td><td class="line0">Gap</td><td class="line0">Power</td><td class="line0">Eye</td><td class="line0">Strikeouts</td><td class="line0">Contact vsL</td><td class="line0">Power vsL</td><td class="line0">Eye vsL</td><td class="line0">Contact vsR</td><td class="line0">Power vsR</td><td class="line0">Eye vsR</td><td class="line0">Speed</td><td class="line0">Stealing</td></tr>
