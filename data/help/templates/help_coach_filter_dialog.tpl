<h2>Coach filter dialog</h2>
<p>Choose which coaches a list shows.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
