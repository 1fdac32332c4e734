<h2>Addons dialog</h2>
<p>Additions to the program.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
