<table class="data">
<tr><td class="line0_l" colspan="14">Pitchers</td></tr>
<tr><td class="line0_l">Name</td><td class="line0">Age</td><td class="line0">Role</td><td class="line0">Stuff</td><td class="line0">Control</td><td class="line0">Movement</td><td class="line0">Stuff vsL</td><td class="line0">Control vsL</td><td class="line0">Movement vsL</td><td class="line0">Stuff vsR</td><td class="line0">Control vsR</td><td class="line0">Movement vsR</td><td class="line0">Velocity</td><td class="line0">Stamina</td></tr>
