<h2>Staff Search: staff search shortlist</h2>
<p>The people you keep an eye on for your staff.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
