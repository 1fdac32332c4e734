<h2>Team Page: salary</h2>
<p>The payroll of the organisation.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
