<h2>Credits dialog</h2>
<p>The people who made the program.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
