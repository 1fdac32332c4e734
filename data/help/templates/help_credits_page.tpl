<h2>Credits</h2>
<p>The people who made the program and the notices of the parts it uses.</p>
<div><a href="help_index.html">Help index</a></div>
