<h2>Load template dialog</h2>
<p>Start a new world from a template.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
