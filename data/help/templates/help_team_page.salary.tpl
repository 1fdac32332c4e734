<h2>Team Page: salary</h2>
<p>The payroll of the organisation.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
