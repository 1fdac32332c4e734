<table class="data">
<tr><td class="line0_l" colspan="10">Ratings by position</td></tr>
<tr><td class="line0_l">Name</td><td class="line0">P</td><td class="line0">C</td><td class="line0">1B</td><td class="line0">2B</td><td class="line0">3B</td><td class="line0">SS</td><td class="line0">LF</td><td class="line0">CF</td><td class="line0">RF</td></tr>
